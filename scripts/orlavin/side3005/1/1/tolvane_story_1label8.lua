local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(やっぱり、オルラヴィンさんにチョコを渡\nしたい)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、料理はあの人のほうがずっと上手だ\nし……私一人で、うまく作れるかな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……そうだ。作り方を、本人に教えてもら\nうのはどうだろう)');","KWA();","EEN('label9');"] ]]
function story_3300500010001()
	setupResource(a)
	startScript(b)
end
story_3300500010001()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('思いがけない言葉に、私はペンを持ったまま\nオルラヴィンさんを見上げた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え、ええと……。それって、どういうことで\nすか？');","KWA();","EEN('label2');"] ]]
function story_3300600010002()
	setupResource(a)
	startScript(b)
end
story_3300600010002()

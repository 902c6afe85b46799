local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('気がつけば、書いては消してを繰り返した画\n面で、カーソルだけが点滅していた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(だめだ……何を書いても、どこかで読んだ\nような言葉になる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私にしか書けないものなんて、本当にある\nのかな)');","KWA();","NAM('カルヴォルン');","MES('……手が止まったな。');","KWA();","EEN('label4');"] ]]
function story_1100030016()
	setupResource(a)
	startScript(b)
end
story_1100030016()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s039_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('海、きれいですね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(まさか、海に連れてきてもらえるなんて思\nわなかった)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(潮の匂いがする)');","KWA();","NAM('$OWNER');","NAR('遊歩道には、私たちと同じように夕日を眺め\nる人たちが、ぽつぽつと歩いている。');","KWA();","EEN('label4');"] ]]
function story_3300600030001()
	setupResource(a)
	startScript(b)
end
story_3300600030001()

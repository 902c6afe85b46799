local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s082_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('一人残された夜道に、風が木の葉を揺らす音\nだけが響いている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(さっきの声……。あれは、確かに)');","KWA();","NAM('セスマイア');","MES('おーい、$FIRSTNAMEちゃん。上だ、上。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え……上？');","KWA();","EEN('label9');"] ]]
function story_1100020014()
	setupResource(a)
	startScript(b)
end
story_1100020014()

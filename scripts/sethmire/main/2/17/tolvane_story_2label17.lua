local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s119_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('……なんだか、頭がくらくらしてきました。');","KWA();","NAM('$OWNER');","NAR('見上げた夜空には、さっきまでの騒ぎが嘘の\nように、静かな星が瞬いていた。');","KWA();","NAM('$OWNER');","NAR('嵐の夜に現れた四人の家臣。そして、十年も\nみんなを待ち続けていたもう一人。');","KWA();","NAM('$OWNER');","NAR('私の毎日は、もう二度と元には戻らないのか\nもしれない。');","KWA();","FOU('0','0','0');","EEN('label18');"] ]]
function story_1100020017()
	setupResource(a)
	startScript(b)
end
story_1100020017()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_03_e1_1.jpg"],"sounds":["sound/qk_03_01_06.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","PLA('1');","NAM('オルラヴィン');","MES('ねえ、$FIRSTNAME。君は、運命というものを信\nじるかい？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('運命、ですか……？');","KWA();","NAM('$OWNER');","NAR('月明かりの中で、オルラヴィンさんはじっと\n私の答えを待っている。');","KWA();","IFA('1','1','1');","IFN('信じてみたいです','よくわからない','信じない');","IFT('label9','label10','label11');","IFS();","STO('0');","EEN('NULL');"] ]]
function story_1100010019()
	setupResource(a)
	startScript(b)
end
story_1100010019()

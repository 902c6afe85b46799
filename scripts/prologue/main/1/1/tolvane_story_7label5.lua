local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t3.jpg","chara/qk_01a_sup.png","chara/qk_01_f19_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('？？？');","MES('……嘘をついている目ではないな。');","KWA();","NAM('$OWNER');","NAR('その人は、なおも私の目をじっとのぞき込ん\nでいる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(近い……。顔が、近い……！)');","KWA();","EEN('label6');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()

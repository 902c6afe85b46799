local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_01e_up.png","chara/qk_01_f2_up.png"],"sounds":["sound/qk_01_03_02.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('カルヴォルン');","MES('お前の編集長は、次の戦をお前に与えた。見\n限った者に、二度目などない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。');","KWA();","NAM('$OWNER');","NAR('低く静かな声が、こわばっていた胸の奥に、\nゆっくりと染みていく。');","KWA();","STO('0');","EEN('label10');"] ]]
function story_1100030016()
	setupResource(a)
	startScript(b)
end
story_1100030016()

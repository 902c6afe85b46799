local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('書き初めをしておりました。年の初めに筆を\n執るのは、城での習いです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('書き初め……。すごく、きれいな字ですね。');","KWA();","NAM('タムリゼル');","MES('殿に、字だけは褒めていただきました。');","KWA();","EEN('label7');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()

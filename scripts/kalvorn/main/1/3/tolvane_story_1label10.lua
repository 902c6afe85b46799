local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('低く落ち着いた声に、張りつめていた空気が\n少しだけ緩んだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この人、こういうときは本当に頼もしく見\nえる……)');","KWA();","EEN('label11');"] ]]
function story_1100010003()
	setupResource(a)
	startScript(b)
end
story_1100010003()

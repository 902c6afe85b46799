local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('いけません。お気持ちだけで十分です。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも……。');","KWA();","NAM('タムリゼル');","MES('あなたが外に出れば、私はあなたから目を離\nせなくなる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あ……。');","KWA();","EEN('label5');"] ]]
function story_1100030002()
	setupResource(a)
	startScript(b)
end
story_1100030002()

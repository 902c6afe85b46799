local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04ea_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('家主殿。');","KWA();","NAM('タムリゼル');","MES('このことは、しばらく私とあなたの胸に納め\nていただけますか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさんにも、ですか？');","KWA();","NAM('タムリゼル');","MES('カルヴォルンには、私から話します。そう約\n束いたしました。');","KWA();","NAM('タムリゼル');","MES('ただ、セスマイアとオルラヴィンには、まだ\n伏せておきたいのです。');","KWA();","EEN('label7');"] ]]
function story_1100050010()
	setupResource(a)
	startScript(b)
end
story_1100050010()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_lg_r.png","chara/qk_01_f10_lg_r.png","chara/qk_04e_lg_l.png","chara/qk_04_f6_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('ガタン、とタムリゼルさんが卓を鳴らして立\nち上がった。');","KWA();","NAM('タムリゼル');","MES('聞き捨てなりません。この方は我らの恩人、\nカルヴォルンの持ち物ではありません。');","KWA();","NAM('カルヴォルン');","MES('持ち物ではない。俺の側仕えだ。');","KWA();","EEN('label4');"] ]]
function story_1100020005()
	setupResource(a)
	startScript(b)
end
story_1100020005()

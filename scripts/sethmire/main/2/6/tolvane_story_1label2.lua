local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('戻る手立てを探すにも、まずはこの世の成り\n立ちを知らねば。');","KWA();","NAM('タムリゼル');","MES('鉄の車に驚いてばかりでは身が持ちません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('わかりました。ちょっと待っててください。');","KWA();","EEN('label3');"] ]]
function story_1100020006()
	setupResource(a)
	startScript(b)
end
story_1100020006()

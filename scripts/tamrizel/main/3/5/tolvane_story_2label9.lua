local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_04e_sup.png","chara/qk_04_f4_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('声を立ててはなりません。こちらへ。');","KWA();","NAM('$OWNER');","NAR('腕を強く引かれ、私は家と家の間の暗がりに\n引き込まれた。');","KWA();","EEN('NULL');"] ]]
function story_1100030005()
	setupResource(a)
	startScript(b)
end
story_1100030005()

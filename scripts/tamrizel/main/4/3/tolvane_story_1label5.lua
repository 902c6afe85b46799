local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_04cc_up.png","chara/qk_04_f8c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('ですが、あなたが悔やむことはありません。');","KWA();","NAM('タムリゼル');","MES('あなたは私の話を、誰かに伝えようとしてく\nださった。それで十分です。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そう言ってもらえると、少し救われます。');","KWA();","EEN('label6');"] ]]
function story_1100040003()
	setupResource(a)
	startScript(b)
end
story_1100040003()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04e_lg_r.png","chara/qk_04_f4_lg_r.png","chara/qk_02e_lg_l.png","chara/qk_02_f4_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('心配すんなって。あいつら見つけて、首根っ\nこつかんで帰ってくるからよ。');","KWA();","NAM('タムリゼル');","MES('戸締まりを。我らの声がするまで、誰が来て\nも開けてはなりません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも、私も一緒に探したほうが……。');","KWA();","EEN('label17');"] ]]
function story_1100030001()
	setupResource(a)
	startScript(b)
end
story_1100030001()

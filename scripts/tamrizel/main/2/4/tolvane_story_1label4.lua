local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('ならば、買い求めればよいでしょう。市はど\nこにあるのです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('市……あっ、近くのコンビニなら、朝から開\nいてます！');","KWA();","NAM('タムリゼル');","MES('コンビニ。それは店の名ですか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('何でも売っているお店です。すぐに買ってき\nますね。');","KWA();","EEN('label5');"] ]]
function story_1100020004()
	setupResource(a)
	startScript(b)
end
story_1100020004()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('みんな、まずは朝餉だよ。$FIRSTNAMEが困って\nいるじゃないか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふ。じゃあ、食べ終わったら居間でお出し\nしますね。');","KWA();","NAM('オルラヴィン');","MES('決まりだね。さあ、席についてくれるかな。');","KWA();","NAM('$OWNER');","NAR('にぎやかな朝ごはんのあとで、私は冷蔵庫か\nら小さな箱を取り出した。');","KWA();","EEN('NULL');"] ]]
function story_3300500020001()
	setupResource(a)
	startScript(b)
end
story_3300500020001()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s036_t3.jpg","chara/qk_d_woman3_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('女性社員');","MES('$LASTNAMEさん、見本の写真、すごくいい感じ\nよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとうございます。');","KWA();","NAM('女性社員');","MES('あの千鳥の柄、本当に素敵。コラムに載って\nた柄よね。');","KWA();","NAM('女性社員');","MES('編集長も、気に入ってたみたい。');","KWA();","EEN('label2');"] ]]
function story_1100060017()
	setupResource(a)
	startScript(b)
end
story_1100060017()

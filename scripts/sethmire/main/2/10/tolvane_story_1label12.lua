local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s006_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('$LASTNAMEさん、すぐ決めなくていいからね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとうございます。心強いです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(相談してよかったな。一人じゃないって、\nこんなに違うんだ)');","KWA();","NAM('$OWNER');","NAR('差し出された大きな手を、私は両手で包むよ\nうに握った。');","KWA();","EEN('label13');"] ]]
function story_1100020010()
	setupResource(a)
	startScript(b)
end
story_1100020010()

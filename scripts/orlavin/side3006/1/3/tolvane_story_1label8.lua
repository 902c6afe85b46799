local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('それでもいいよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('じゃあ……少しだけなら。');","KWA();","NAM('オルラヴィン');","MES('ありがとう。');","KWA();","NAM('オルラヴィン');","MES('それじゃあ、ゆっくり読むね。君の言葉を、\nひとつずつ。');","KWA();","EEN('label9');"] ]]
function story_3300600010003()
	setupResource(a)
	startScript(b)
end
story_3300600010003()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('団子！\u3000待ってたぜ！');","KWA();","NAM('$OWNER');","NAR('重箱の蓋が開くと、セスマイアさんは目を輝\nかせて身を乗り出した。');","KWA();","NAM('セスマイア');","MES('うおっ、三色そろってる！\u3000城の花見で食っ\nたやつとそっくりだ！');","KWA();","EEN('label7');"] ]]
function story_3300700030003()
	setupResource(a)
	startScript(b)
end
story_3300700030003()

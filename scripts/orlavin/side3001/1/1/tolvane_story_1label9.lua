local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t4.jpg","chara/qk_03e_up.png","chara/qk_03_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('入ってはいけない部屋だと、わかっている。');","KWA();","NAM('オルラヴィン');","MES('(でも、寝顔を見るだけなら。$FIRSTNAMEを起\nこさなければ、いいよね)');","KWA();","NAM('オルラヴィン');","MES('(ごめんね。少しだけ、わがままを許して)');","KWA();","EEN('label10');"] ]]
function story_3300100010003()
	setupResource(a)
	startScript(b)
end
story_3300100010003()

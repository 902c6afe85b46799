local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_02c_lg_m.png","chara/qk_02_f2_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('おーい！\u3000こっちだ、こっち！');","KWA();","NAM('$OWNER');","NAR('旗のそばで、セスマイアさんが両手を大きく\n振っている。');","KWA();","NAM('$OWNER');","NAR('けれど、あそこまでは花見客の人垣がびっし\nりと続いていた。');","KWA();","EEN('label5');"] ]]
function story_3300700030001()
	setupResource(a)
	startScript(b)
end
story_3300700030001()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s056_t3.jpg","chara/qk_02e_sup.png","chara/qk_02_f8_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('春の夜は、まだ冷えるだろ。');","KWA();","NAM('セスマイア');","MES('君がいると温けえんだよ。朝まで、このまま\nでいてくれ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('で、でも……。');","KWA();","NAM('$OWNER');","NAR('言い返そうとしたけれど、頬を寄せた胸から\n聞こえる鼓動が、思いのほか速かった。');","KWA();","NAM('$OWNER');","NAR('平気そうな顔をして、セスマイアさんもどき\nどきしているのだ。');","KWA();","EEN('label16');"] ]]
function story_3300900010001()
	setupResource(a)
	startScript(b)
end
story_3300900010001()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('ええ。ですが私は、生まれながらの家臣では\nありません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そうなんですか？\u3000てっきり、ずっと同じお\n城にいたのかと。');","KWA();","NAM('タムリゼル');","MES('若い頃の私は、仕えるべき主を探して、国か\nら国へとさまよっておりました。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100030007()
	setupResource(a)
	startScript(b)
end
story_1100030007()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":["sound/qk_04_02_05.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('タムリゼル');","MES('あなたの身は私がお守りする。あの言葉を、\n違えはいたしません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの時の約束……覚えていてくれたんだ)');","KWA();","NAM('$OWNER');","NAR('揺るぎないまなざしを向けられて、胸の奥が\nじわりと熱くなった。');","KWA();","STO('0');","EEN('NULL');"] ]]
function story_1100020020()
	setupResource(a)
	startScript(b)
end
story_1100020020()

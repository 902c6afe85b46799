local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('脅かしたつもりはありません。あなたが勝手\nに驚いたのです。');","KWA();","NAM('タムリゼル');","MES('それより、その光る板です。遠くの者と、話\nができるのですね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('スマホですか？\u3000ええ、そうですけど……。');","KWA();","EEN('label5');"] ]]
function story_1100010010()
	setupResource(a)
	startScript(b)
end
story_1100010010()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('城跡と言いましたね。城はどうしたのです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ずっと昔に焼け落ちて、今は石垣しか残って\nいないそうです。');","KWA();","NAM('タムリゼル');","MES('……焼け落ちた。');","KWA();","NAM('タムリゼル');","MES('それはいつのことです。この書物には、何と\n書いてあるのです。');","KWA();","EEN('label5');"] ]]
function story_1100010002()
	setupResource(a)
	startScript(b)
end
story_1100010002()

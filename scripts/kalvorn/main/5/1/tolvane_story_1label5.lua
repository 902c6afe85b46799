local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('月明かりの下、タムリゼルさんの構えた鉄砲\nの火挟みで、火縄が赤くくすぶっている。');","KWA();","NAM('タムリゼル');","MES('火縄には、火を入れてあります。戯れではあ\nりません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あれ……おじいちゃんの書斎に飾ってあっ\nた……)');","KWA();","NAM('$OWNER');","NAR('祖父がどこかの骨董市で手に入れてきたとい\nう、古い火縄銃だった。');","KWA();","NAM('タムリゼル');","MES('答えなさい、カルヴォルン。');","KWA();","EEN('label6');"] ]]
function story_1100050001()
	setupResource(a)
	startScript(b)
end
story_1100050001()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg","chara/qk_02ea_up.png","chara/qk_02_f7_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('なんだよ、歯切れが悪いな。いつもなら、聞\nいてもいねえことまで喋るくせに。');","KWA();","NAM('セスマイア');","MES('腹でも下したか？');","KWA();","EEN('label10');"] ]]
function story_1100080009()
	setupResource(a)
	startScript(b)
end
story_1100080009()

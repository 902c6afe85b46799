local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('(塩が過ぎたか。明日は少し控えよう)');","KWA();","NAM('$OWNER');","NAR('布団の端から、あの方の手が出ていた。夜気\nに冷えぬよう、上掛けをそっと引き上げる。');","KWA();","NAM('タムリゼル');","MES('(……細い指だ。この手で、毎晩遅くまで筆\nを執っておられる)');","KWA();","EEN('label14');"] ]]
function story_3300100010004()
	setupResource(a)
	startScript(b)
end
story_3300100010004()

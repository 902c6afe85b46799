local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f7_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('待つ、だと？\u3000悠長なことを言うな。');","KWA();","NAM('カルヴォルン');","MES('あの城には、まだ殿がおられるのだぞ。');","KWA();","NAM('カルヴォルン');","MES('次の嵐がいつ来るかもわからぬまま、手をこ\nまねいていろと言うのか！');","KWA();","EEN('label8');"] ]]
function story_1100010008()
	setupResource(a)
	startScript(b)
end
story_1100010008()

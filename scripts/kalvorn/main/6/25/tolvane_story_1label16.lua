local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg","chara/qk_01ad_up.png","chara/qk_01_f1a_up.png"],"sounds":["sound/qk_01_06_10.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('カルヴォルン');","MES('千鳥は、必ず帰る鳥だ。');","KWA();","NAM('$OWNER');","NAR('閉じた扇が、そっと私の手に戻された。');","KWA();","STO('0');","EEN('label17');"] ]]
function story_1100060025()
	setupResource(a)
	startScript(b)
end
story_1100060025()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct68.jpg","chara/qk_01ad_up.png","chara/qk_01_f1a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('皆を待てば、道が閉じる。');","KWA();","NAM('カルヴォルン');","MES('俺は、ここから行く。');","KWA();","NAM('カルヴォルン');","MES('道は屋上にも開くと、タムリゼルは読んだ。\n皆は、そこから入る。');","KWA();","NAM('カルヴォルン');","MES('案ずるな。あやつの算術は、外れたためしが\nない。');","KWA();","EEN('label4');"] ]]
function story_1100080013()
	setupResource(a)
	startScript(b)
end
story_1100080013()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s032_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('大げさなもんか。受けた恩は必ず返す。それ\nが俺の流儀だ。');","KWA();","NAM('セスマイア');","MES('この時代じゃ刀も振れねえけど、何かひとつ\nくらい、君の役に立ってみせる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……ありがとうございます。その気持ちだけ\nで十分です。');","KWA();","EEN('label4');"] ]]
function story_1100030008()
	setupResource(a)
	startScript(b)
end
story_1100030008()

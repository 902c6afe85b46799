local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s121_t1.jpg","chara/qk_02ea_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('歌を詠んでるんだとさ。上の句はできてるの\nに、下の句が決まらねえんだと。');","KWA();","NAM('セスマイア');","MES('あの堅物が恋の歌なんてなあ。俺はもう、見\nてらんねえよ。');","KWA();","EEN('label20');"] ]]
function story_1100070013()
	setupResource(a)
	startScript(b)
end
story_1100070013()

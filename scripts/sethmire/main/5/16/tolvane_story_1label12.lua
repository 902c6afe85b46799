local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s004_t1.jpg","chara/qk_04ea_up.png","chara/qk_04_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('このまま皆のそばで、何も知らぬ顔をして暮\nらすことは、私にはできません。');","KWA();","NAM('タムリゼル');","MES('いつか自分が皆を裏切ると知りながら、笑っ\nていられるほど、私は強くはないのです。');","KWA();","EEN('label13');"] ]]
function story_1100050016()
	setupResource(a)
	startScript(b)
end
story_1100050016()

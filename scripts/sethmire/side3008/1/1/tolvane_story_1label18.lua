local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s056_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('差し出された半紙には、字ではなく、人の顔\nが描かれていた。');","KWA();","NAM('$OWNER');","NAR('丸い輪郭に、大きな目。頭の後ろで、髪が一\nつに結ばれている。');","KWA();","NAM('セスマイア');","MES('どうだ？\u3000君だぜ。');","KWA();","EEN('label19');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('改めまして、皆様。こうしてそろってお目に\nかかれる日が来るとは。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('皆さん、お茶が入りました。熱いので気をつ\nけてくださいね。');","KWA();","EEN('label2');"] ]]
function story_1100030010()
	setupResource(a)
	startScript(b)
end
story_1100030010()

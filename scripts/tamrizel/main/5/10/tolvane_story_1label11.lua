local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s037_t1.jpg","chara/qk_d_top_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('社長');","MES('いやあ、お待たせいたしました。わざわざお\n越しいただいて、恐縮です。');","KWA();","NAM('$OWNER');","NAR('奥の扉が開いて、恰幅のいい社長が、額の汗\nをふきながら入ってきた。');","KWA();","EEN('label12');"] ]]
function story_1100050010()
	setupResource(a)
	startScript(b)
end
story_1100050010()

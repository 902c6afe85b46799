local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t3.jpg","chara/qk_d_pardrigo_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('パルドリゴ');","MES('もちろん、本人が乗り気ならの話だがね。ど\nうだい、まずは撮影所を見に来ないか。');","KWA();","NAM('パルドリゴ');","MES('今夜、これからだ。車ならそこにある。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今夜、これから！？)');","KWA();","EEN('label3');"] ]]
function story_1100030012()
	setupResource(a)
	startScript(b)
end
story_1100030012()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s006_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('怒らせちゃったね、ごめん。今夜、四人に会\nいに行ってもいいかな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい、ぜひ。仕事が終わったら、正面玄関で\n待っていてください。');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100020011()
	setupResource(a)
	startScript(b)
end
story_1100020011()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t3.jpg","chara/qk_05ea_up.png","chara/qk_05_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('あの人は、$LASTNAMEさんのことを、本当は誰\nよりもよく見ている。');","KWA();","NAM('榊');","MES('だから、あの人の前では、背伸びも遠慮もい\nらない。いつもの君のままで行っておいで。');","KWA();","EEN('label15');"] ]]
function story_1100050004()
	setupResource(a)
	startScript(b)
end
story_1100050004()

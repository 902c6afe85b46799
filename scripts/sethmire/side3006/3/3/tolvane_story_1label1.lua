local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s054_t2.jpg","chara/qk_02c_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('大丈夫だって。俺が絶対に受け止めるから、\n$FIRSTNAMEちゃん。');","KWA();","NAM('セスマイア');","MES('思いきって跳んでこい！');","KWA();","EEN('label2');"] ]]
function story_3300600030003()
	setupResource(a)
	startScript(b)
end
story_3300600030003()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('戸は開いておった。');","KWA();","NAM('カルヴォルン');","MES('それに、主より遅く起きる側仕えを叩き起こ\nすのは、俺の務めだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('今日は私のほうが早かったじゃないですか。');","KWA();","EEN('label3');"] ]]
function story_1100040011()
	setupResource(a)
	startScript(b)
end
story_1100040011()

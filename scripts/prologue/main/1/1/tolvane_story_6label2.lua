local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t3.jpg","chara/qk_01ae_up.png","chara/qk_01_f4b_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('？？？');","MES('もう一度だけ問う。ここはどこだ。貴様は、\n何者だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('こ、ここは私の家です！\u3000あなたこそ、誰な\nんですか！');","KWA();","NAM('？？？');","MES('……家、だと？');","KWA();","EEN('label3');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()

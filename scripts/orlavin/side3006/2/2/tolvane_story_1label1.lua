local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t5.jpg","chara/qk_03c_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('今の声、セスマイアだね。台所で、何かやら\nかしたみたいだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('大きな音でしたね。まさか、火事じゃないで\nすよね……？');","KWA();","EEN('label2');"] ]]
function story_3300600020002()
	setupResource(a)
	startScript(b)
end
story_3300600020002()

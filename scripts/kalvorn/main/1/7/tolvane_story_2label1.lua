local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('電話、だと？\u3000また妙な絡繰りの話か。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……そこから説明しないといけませんね。');","KWA();","NAM('$OWNER');","NAR('冷蔵庫、照明、水道。昨夜から、彼らに何度\n同じ顔をされたことだろう。');","KWA();","EEN('label2');"] ]]
function story_1100010007()
	setupResource(a)
	startScript(b)
end
story_1100010007()

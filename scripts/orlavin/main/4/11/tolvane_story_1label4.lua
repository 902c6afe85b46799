local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s016_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('俺から編集長に話そうか。誤解だって、きち\nんと説明するよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(榊さんが話してくれたら、わかってもらえ\nるかもしれない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……ありがとうございます。でも、やめてお\nきます。');","KWA();","EEN('label5');"] ]]
function story_1100040011()
	setupResource(a)
	startScript(b)
end
story_1100040011()

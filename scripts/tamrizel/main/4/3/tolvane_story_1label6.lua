local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_04cc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('明日までに書き直さなきゃいけないんです。\n今度は、ちゃんと資料を調べて。');","KWA();","NAM('タムリゼル');","MES('ならば、図書館で私が見つけたものがお役に\n立つやもしれません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('本当ですか？');","KWA();","NAM('タムリゼル');","MES('この土地の古い記録に、城のことがいくつか\n書かれておりました。');","KWA();","EEN('label7');"] ]]
function story_1100040003()
	setupResource(a)
	startScript(b)
end
story_1100040003()

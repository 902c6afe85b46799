local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s050_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('……さて、そろそろ戻ろうか。皆がお腹を空\nかせて待っているからね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('いけない、朝ごはんを買いに来たんでした！');","KWA();","NAM('オルラヴィン');","MES('その袋は僕が持つよ。君は、坂を駆け上がっ\nてきたばかりだろう？');","KWA();","NAM('オルラヴィン');","MES('そのかわり、帰り道の案内を頼むよ。僕一人\nじゃ、家までたどり着けそうにない。');","KWA();","EEN('label7');"] ]]
function story_1100020004()
	setupResource(a)
	startScript(b)
end
story_1100020004()

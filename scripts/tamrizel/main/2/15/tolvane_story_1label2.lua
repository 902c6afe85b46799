local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s016_t1.jpg","chara/qk_d_zembrot_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('‥‥');","KWA();","NAM('$OWNER');","NAR('少し離れた席で、編集長が一人静かにカップ\nを傾けていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(編集長……いつからあそこに？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(さっきの話、もしかして聞かれてた……？)');","KWA();","NAM('$OWNER');","NAR('編集長は手元の雑誌に目を落としたまま、こ\nちらを見ようともしない。');","KWA();","EEN('label3');"] ]]
function story_1100020015()
	setupResource(a)
	startScript(b)
end
story_1100020015()

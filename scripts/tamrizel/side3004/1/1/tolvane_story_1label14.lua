local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g74_s004_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('書店を出ると、商店街は夕方の買い物客で混\nみ合っていた。');","KWA();","NAM('$OWNER');","NAR('色とりどりの看板や飾り窓が、通りの両側に\n続いている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('わあ、この時間はいつもにぎやかですね。');","KWA();","EEN('label15');"] ]]
function story_3300400010004()
	setupResource(a)
	startScript(b)
end
story_3300400010004()
